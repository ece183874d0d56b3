// The drop target's arithmetic: which storage medium belongs to a clipboard
// format, and how the effects the receiver allows meet the effects a drag
// offers. Numbers are the platform's (DROPEFFECT_*, TYMED_*, CF_*).
#pragma once
#include <cstdint>

constexpr uint32_t kDropEffectCopy = 1;  // DROPEFFECT_COPY
constexpr uint32_t kDropEffectMove = 2;  // DROPEFFECT_MOVE

constexpr uint32_t kTymedHGlobal = 1;   // TYMED_HGLOBAL
constexpr uint32_t kTymedGdi = 16;      // TYMED_GDI
constexpr uint32_t kTymedMfPict = 32;   // TYMED_MFPICT
constexpr uint32_t kTymedEnhMf = 64;    // TYMED_ENHMF

// Bitmaps and metafiles travel as handles of their own kind; every other
// format as global memory.
uint32_t StorageMediumOf(uint32_t clipboardFormat);

enum class DropEvent { Enter = 0, Over = 1, Leave = 2, Drop = 3 };

struct DropEffects {
    uint32_t effect;   // handed back to OLE
    uint32_t allowed;  // kept for the next event
};

// effect AND allowed; when that holds both move and copy, copy is taken out
// of the result and of what stays allowed: a move wins over a copy.
DropEffects ResolveDropEffect(uint32_t offered, uint32_t allowed);
