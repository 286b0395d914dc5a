/*
 * Tells Qt which accessible interface to build for the platform's own widgets. Once installed,
 * CreateAccessible is called by Qt with an object and picks the interface by the object's class.
 */
#include "platform/qt/AccessibleFactory.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "platform/qt/ContainerAccessible.h"
#include "platform/qt/EditAccessible.h"
#include "platform/qt/EditWidget.h"
#include "platform/qt/FocusGridAccessible.h"
#include "platform/qt/GroupBoxWidget.h"
#include "platform/qt/QtFocusStop.h"
#include "platform/qt/QtFormPeer.h"

namespace {

QAccessibleInterface* CreateAccessible(const QString&, QObject* object) {
    if (auto* form = qobject_cast<QtFormPeer*>(object)) return new ContainerAccessible(form, QAccessible::Window);
    if (auto* group = qobject_cast<GroupBoxWidget*>(object))
        return new ContainerAccessible(group, QAccessible::Grouping);
    if (auto* stop = qobject_cast<QtFocusStop*>(object)) return new FocusGridAccessible(stop);
    if (auto* edit = qobject_cast<EditWidget*>(object)) return new EditAccessible(edit);
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

}  // namespace

void InstallAccessibleFactory() {
    // The static's initializer runs on the first call only, so the factory is registered once.
    static const bool installed = [] {
        QAccessible::installFactory(CreateAccessible);
        return true;
    }();
    (void)installed;
}
