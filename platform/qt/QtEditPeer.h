#pragma once

#include "platform/qt/EditWidget.h"

#include "platform/qt/QtPeer.h"

class EditEvents;

// A standard line edit; what the user types becomes the control's text.
class QtEditPeer : public QtPeer<EditPeer> {
public:
    QtEditPeer(EditEvents& edit, QWidget* parent);
    void SetText(const std::string& text) override;

private:
    EditWidget* Edit() const { return static_cast<EditWidget*>(Widget()); }
};
