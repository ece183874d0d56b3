/*
 * Pure arithmetic for the drop target: the format-to-medium mapping and the effect resolution.
 */
#include "editor/droptarget.h"

uint32_t StorageMediumOf(uint32_t clipboardFormat) {
    switch (clipboardFormat) {
    case 2: return kTymedGdi;      // CF_BITMAP
    case 3: return kTymedMfPict;   // CF_METAFILEPICT
    case 14: return kTymedEnhMf;   // CF_ENHMETAFILE
    default: return kTymedHGlobal;
    }
}

DropEffects ResolveDropEffect(uint32_t offered, uint32_t allowed) {
    DropEffects out = {offered & allowed, allowed};
    const uint32_t both = kDropEffectMove | kDropEffectCopy;
    // Example: offered 3 and allowed 7 give effect 2 and allowed 6.
    if ((out.effect & both) == both) {
        out.effect &= ~kDropEffectCopy;
        out.allowed &= ~kDropEffectCopy;
    }
    return out;
}
