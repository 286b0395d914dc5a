#pragma once

#include "platform/win32/WindowsApi.h"

#include <oleacc.h>

#include <string>

// What every Active Accessibility object of the backend shares: it counts its references, and
// keeps the system's own object for its window, which answers IDispatch and whatever the object
// adds nothing to.
class Win32StandardAccessible : public IAccessible {
public:
    Win32StandardAccessible(const Win32StandardAccessible&) = delete;
    Win32StandardAccessible& operator=(const Win32StandardAccessible&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argument) override;

protected:
    // The system's object for the window, or null when the system has none; the caller's reference.
    static IAccessible* StandardFor(HWND window);
    // Takes over the reference to standard.
    explicit Win32StandardAccessible(IAccessible* standard) : standard_(standard) {}
    virtual ~Win32StandardAccessible();

    IAccessible& Standard() const { return *standard_; }
    static VARIANT Long(long value);
    static HRESULT Text(const std::string& text, BSTR* out);

private:
    LONG references_ = 1;
    IAccessible* standard_;  // one reference, released with this object
};
