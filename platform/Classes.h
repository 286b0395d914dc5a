#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/FormCommand.h"

class TObject {
public:
    virtual ~TObject() = default;
};

// Something with a name that a form design can refer to.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner = nullptr) : owner_(owner) {}
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    TComponent* Owner() const { return owner_; }

private:
    TComponent* owner_;
    std::string name_;
};

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Modifier keys and mouse buttons held during an event.
enum TShiftFlag : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64
};
using TShiftState = unsigned;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
// A command the user gave the window (FormCommand.h); Pasted is the text a Paste carries, or
// nothing when the clipboard holds no text.
using TCommandEvent =
    std::function<void(TObject* Sender, FormCommand Command, const std::optional<std::string>& Pasted)>;
// Files dropped on a window, by their paths in UTF-8.
using TDropFilesEvent = std::function<void(TObject* Sender, const std::vector<std::string>& Files)>;
