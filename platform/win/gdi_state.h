// Internal to the window layer: the drawing objects and device contexts
// behind the handles of gdi.h, guarded by their own lock.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "platform/win/gdi.h"

namespace gdistate {

struct Pen {
    int style;
    int width;
    COLORREF color;
};
struct Brush {
    bool null;
    COLORREF color;
};
using Object = std::variant<LOGFONT, Pen, Brush, Region>;

// The pages of a printer context (printer.h).
struct PrintJob {
    SIZE page;
    int dpi;
    std::string name{};
    bool inDoc = false;
    bool inPage = false;
    std::vector<RecordingSurface> pages{};
};

struct DC {
    HWND hwnd = nullptr;
    POINT origin;  // the client origin on the surface
    Region base;   // client area (and update region), on the surface
    bool clipped = false;
    Region selected;  // the program's clip, in client coordinates
    HGDIOBJ font = nullptr;
    HGDIOBJ pen = nullptr;
    HGDIOBJ brush = nullptr;
    COLORREF text = 0;
    COLORREF back = 0xFFFFFF;
    int bkMode = OPAQUE;
    POINT current;
    bool caretHidden = false;
    std::shared_ptr<PrintJob> printer;  // a printer context's pages; null for a window's
};

struct Gdi {
    std::mutex mu;
    std::map<uintptr_t, std::unique_ptr<Object>> objects;
    std::map<uintptr_t, std::unique_ptr<DC>> dcs;
    std::map<int, HGDIOBJ> stock;
};

inline Gdi& gdi() {
    static Gdi g;
    return g;
}

inline HGDIOBJ add_object(Object o) {
    std::lock_guard lock(gdi().mu);
    auto owned = std::make_unique<Object>(std::move(o));
    HGDIOBJ handle = owned.get();
    gdi().objects[reinterpret_cast<uintptr_t>(handle)] = std::move(owned);
    return handle;
}

// The object of a handle, or null. Lock held by the callers of these.
inline Object* object(HGDIOBJ handle) {
    auto it = gdi().objects.find(reinterpret_cast<uintptr_t>(handle));
    return it != gdi().objects.end() ? it->second.get() : nullptr;
}

template <class T>
T* object_as(HGDIOBJ handle) {
    Object* o = object(handle);
    return o != nullptr ? std::get_if<T>(o) : nullptr;
}

inline DC* dc(HDC hdc) {
    auto it = gdi().dcs.find(reinterpret_cast<uintptr_t>(hdc));
    return it != gdi().dcs.end() ? it->second.get() : nullptr;
}

}  // namespace gdistate
