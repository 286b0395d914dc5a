/*
 * Implements the IUnknown and IDispatch parts of an accessible object once for the classes derived
 * from it. Identity and lifetime are handled here, while the four IDispatch methods go straight to
 * the system's object, which is held from construction until the last Release deletes this one.
 * Long and Text build the values that the derived classes' accessors hand out.
 */
#include "platform/win32/Win32StandardAccessible.h"

#include "platform/win32/Utf16.h"

IAccessible* Win32StandardAccessible::StandardFor(HWND window) {
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard))))
        return nullptr;
    return standard;
}

Win32StandardAccessible::~Win32StandardAccessible() { standard_->Release(); }

HRESULT Win32StandardAccessible::QueryInterface(REFIID id, void** object) {
    // Not IEnumVARIANT: the system's enumerates only its own children, so readers fall back to
    // get_accChild, which knows the ones an object adds too.
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        // The pointer handed out carries a reference of its own, which the caller must release.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG Win32StandardAccessible::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG Win32StandardAccessible::Release() {
    // The count is kept in a local because the object may be gone by the time it is returned. It
    // starts at 1, the creator's reference.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

HRESULT Win32StandardAccessible::GetTypeInfoCount(UINT* count) { return standard_->GetTypeInfoCount(count); }

HRESULT Win32StandardAccessible::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) {
    return standard_->GetTypeInfo(index, locale, info);
}

HRESULT Win32StandardAccessible::GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) {
    return standard_->GetIDsOfNames(id, names, count, locale, ids);
}

HRESULT Win32StandardAccessible::Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                                        VARIANT* result, EXCEPINFO* exception, UINT* argument) {
    return standard_->Invoke(member, id, locale, flags, parameters, result, exception, argument);
}

VARIANT Win32StandardAccessible::Long(long value) {
    VARIANT variant;
    variant.vt = VT_I4;
    variant.lVal = value;
    return variant;
}

// The caller owns the string and frees it with SysFreeString. Empty text still gives an allocated
// string and S_OK; null means that memory ran out.
HRESULT Win32StandardAccessible::Text(const std::string& text, BSTR* out) {
    *out = SysAllocString(Utf16(text).c_str());
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}
