/*
 * Implements IDropTarget without C++ classes: a record allocated with GlobalAlloc whose first
 * field points to a static table of functions, so the record's address serves as the interface
 * pointer. Every drag event goes through Notify, which fetches the first offered format, fills the
 * record's one DropNotice, sends it to the target window, frees the data, and then trims the
 * effect against allowedEffects as the receiver left it. The record is reference counted;
 * RegisterDropTarget hands it to OLE and remembers it in g_registered until its last release.
 */
#include "editor/droptarget_win.h"

namespace {

struct DropTargetRecord;

// The table of functions, in the order of the interface: IUnknown's three,
// then IDropTarget's four. COM calls them with the record as first argument.
struct DropTargetFunctions {
    HRESULT(STDMETHODCALLTYPE* queryInterface)(DropTargetRecord*, REFIID, void**);
    ULONG(STDMETHODCALLTYPE* addRef)(DropTargetRecord*);
    ULONG(STDMETHODCALLTYPE* release)(DropTargetRecord*);
    HRESULT(STDMETHODCALLTYPE* dragEnter)(DropTargetRecord*, IDataObject*, DWORD, POINTL, DWORD*);
    HRESULT(STDMETHODCALLTYPE* dragOver)(DropTargetRecord*, DWORD, POINTL, DWORD*);
    HRESULT(STDMETHODCALLTYPE* dragLeave)(DropTargetRecord*);
    HRESULT(STDMETHODCALLTYPE* drop)(DropTargetRecord*, IDataObject*, DWORD, POINTL, DWORD*);
};

struct DropTargetRecord {
    // Must stay the first field: COM reads the function table through the interface pointer, which
    // is the record's address.
    const DropTargetFunctions* functions;
    LONG references;
    HWND target;
    UINT message;
    UINT* formats;
    int formatCount;
    // One notice shared by every event: allowedEffects carries over from one event to the next,
    // and it starts at 0 because GPTR zeroes the record, so effects resolve to none until the
    // receiver writes one.
    DropNotice notice;
};

IDropTarget* g_registered = nullptr;

IDropTarget* InterfaceOf(DropTargetRecord* record) { return reinterpret_cast<IDropTarget*>(record); }

ULONG STDMETHODCALLTYPE AddRefOf(DropTargetRecord* record) { return InterlockedIncrement(&record->references); }

HRESULT STDMETHODCALLTYPE QueryInterfaceOf(DropTargetRecord* record, REFIID iid, void** out) {
    if (!out) return E_POINTER;
    // Both IIDs get the same pointer, with a new reference for the caller.
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropTarget)) {
        *out = record;
        AddRefOf(record);
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE ReleaseOf(DropTargetRecord* record) {
    const LONG left = InterlockedDecrement(&record->references);
    if (left == 0) {
        // Cleared first, so that RegisteredDropTarget does not hand out this record after it is
        // freed.
        if (g_registered == InterfaceOf(record)) g_registered = nullptr;
        GlobalFree(record->formats);
        GlobalFree(record);
    }
    return left;
}

// Asks for the formats in order of preference; the first one the object
// has is fetched, and a failed fetch ends the search.
bool FetchData(DropTargetRecord* record, IDataObject* object, UINT& format, STGMEDIUM& medium) {
    for (int i = 0; i < record->formatCount; ++i) {
        FORMATETC wanted = {static_cast<CLIPFORMAT>(record->formats[i]), nullptr, DVASPECT_CONTENT, -1,
                            StorageMediumOf(record->formats[i])};
        // A format the object lacks (any answer but S_OK) moves on to the next; a format it claims
        // but cannot deliver stops the search with no data.
        if (object->QueryGetData(&wanted) != S_OK) continue;
        if (FAILED(object->GetData(&wanted, &medium))) return false;
        format = record->formats[i];
        return true;
    }
    return false;
}

void Notify(DropTargetRecord* record, DropEvent event, IDataObject* object, DWORD keyState, POINTL* point, DWORD* effect) {
    STGMEDIUM medium = {};
    UINT format = 0;
    // DragOver and DragLeave pass no object, so they fetch nothing and carry format 0.
    const bool fetched = object && FetchData(record, object, format, medium);
    DropNotice& notice = record->notice;
    // The point is the caller's stack copy, valid only during the SendMessage.
    notice.point = point;
    notice.keyState = keyState;
    notice.format = fetched ? format : 0;
    // Only global memory reaches the receiver as data; a bitmap or metafile leaves format set but
    // data null.
    notice.data = fetched && medium.tymed == TYMED_HGLOBAL ? medium.hGlobal : nullptr;
    notice.dataObject = object;
    SendMessageA(record->target, record->message, static_cast<WPARAM>(event), reinterpret_cast<LPARAM>(&notice));
    // The data lives only for the message.
    if (fetched) ReleaseStgMedium(&medium);
    notice.data = nullptr;
    notice.dataObject = nullptr;
    // DragLeave passes no effect, so allowedEffects keeps its value.
    if (effect) {
        const DropEffects resolved = ResolveDropEffect(*effect, notice.allowedEffects);
        *effect = resolved.effect;
        notice.allowedEffects = resolved.allowed;
    }
}

HRESULT STDMETHODCALLTYPE DragEnterOf(DropTargetRecord* self, IDataObject* object, DWORD keyState, POINTL point, DWORD* effect) {
    Notify(self, DropEvent::Enter, object, keyState, &point, effect);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE DragOverOf(DropTargetRecord* self, DWORD keyState, POINTL point, DWORD* effect) {
    Notify(self, DropEvent::Over, nullptr, keyState, &point, effect);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE DragLeaveOf(DropTargetRecord* self) {
    Notify(self, DropEvent::Leave, nullptr, 0, nullptr, nullptr);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE DropOf(DropTargetRecord* self, IDataObject* object, DWORD keyState, POINTL point, DWORD* effect) {
    Notify(self, DropEvent::Drop, object, keyState, &point, effect);
    return S_OK;
}

// The order must match DropTargetFunctions, which follows the interface's method order.
const DropTargetFunctions kFunctions = {QueryInterfaceOf, AddRefOf, ReleaseOf, DragEnterOf, DragOverOf, DragLeaveOf, DropOf};

DropTargetRecord* NewRecord(HWND target, UINT message, const UINT* formats, int count) {
    auto* record = static_cast<DropTargetRecord*>(GlobalAlloc(GPTR, sizeof(DropTargetRecord)));
    if (!record) return nullptr;
    // At least one element is allocated, so a count of 0 or below still gets a block to free;
    // formatCount is then clamped to 0.
    record->formats = static_cast<UINT*>(GlobalAlloc(GPTR, sizeof(UINT) * (count > 0 ? count : 1)));
    if (!record->formats) {
        GlobalFree(record);
        return nullptr;
    }
    for (int i = 0; i < count; ++i) record->formats[i] = formats[i];
    record->functions = &kFunctions;
    record->target = target;
    record->message = message;
    record->formatCount = count > 0 ? count : 0;
    return record;
}

}  // namespace

IDropTarget* CreateDropTarget(HWND target, UINT message, const UINT* formats, int count) {
    DropTargetRecord* record = NewRecord(target, message, formats, count);
    if (!record) return nullptr;
    record->references = 1;
    return InterfaceOf(record);
}

bool RegisterDropTarget(HWND dropWindow, HWND target, UINT message, const UINT* formats, int count) {
    IDropTarget* self = CreateDropTarget(target, message, formats, count);
    if (!self) return false;
    // OLE keeps its own reference from here; ours is given up either way,
    // so a failed registration frees the record.
    const bool registered = SUCCEEDED(RegisterDragDrop(dropWindow, self));
    // Only a successful registration is remembered; on failure the Release below drops the count
    // to 0 and frees the record.
    if (registered) g_registered = self;
    self->Release();
    return registered;
}

IDropTarget* RegisteredDropTarget() { return g_registered; }
