/*
 * Ties a page object's life to this handle, and registers its event target if it has one.
 */
#include "platform/web/WebObject.h"

#include "platform/web/WebBackend.h"
#include "platform/web/WebPage.h"

WebObject::WebObject(WebBackend& backend, WebObjectKind kind, int parent, WebEventTarget* target)
    : backend_(backend), handle_(life_element_create(static_cast<int>(kind), parent)), listened_(target != nullptr) {
    if (listened_) backend_.Listen(handle_, *target);
}

WebObject::~WebObject() {
    // The target is unregistered while the handle still names a page object.
    if (listened_) backend_.Forget(handle_);
    life_element_destroy(handle_);
}
