/*
 * Shows the dialog on construction; the page's Closed event clears open_, which lets the loop in
 * ShowError end.
 */
#include "platform/web/WebErrorBox.h"

#include "platform/web/WebPage.h"

WebErrorBox::WebErrorBox(WebBackend& backend, const std::string& title, const std::string& message)
    : dialog_(backend, WebObjectKind::ErrorBox, 0, this) {
    life_error_show(dialog_.Handle(), title.c_str(), message.c_str());
}

void WebErrorBox::HandleEvent(const WebEvent& event) {
    if (event.Kind == WebEventKind::Closed) open_ = false;
}
