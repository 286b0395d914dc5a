#include <emscripten.h>

#include <array>
#include <string>

#include "platform/TApplication.h"
#include "platform/TButton.h"
#include "platform/TEdit.h"
#include "platform/TRadioGroup.h"
#include "platform/TTrackBar.h"
#include "platform/web/WebPeer.h"
#include "tests/backend/BackendDriver.h"
#include "tests/platform/TestForm.h"

namespace {

const char* KeyName(BarKey key) {
    switch (key) {
        case BarKey::LineLeft: return "ArrowLeft";
        case BarKey::LineRight: return "ArrowRight";
        case BarKey::PageUp: return "PageUp";
        case BarKey::PageDown: return "PageDown";
        case BarKey::Home: return "Home";
        case BarKey::End: return "End";
    }
    return "";
}

int ElementOfControl(const TWinControl& control) { return ElementOf(control.Peer()); }

// The browser backend's driver, running in the page with the backend: DOM events dispatched to
// the page's elements, where the backend's own listeners take them, and the elements read back.
class WebPageDriver : public BackendDriver {
public:
    explicit WebPageDriver(TTestForm& form) : form_(form) {
        // Each link the page clicks is a download it offers; the click goes on as before.
        EM_ASM({
            if (LifeSuite.offered !== undefined) return;
            LifeSuite.offered = null;
            var click = HTMLAnchorElement.prototype.click;
            HTMLAnchorElement.prototype.click = function() {
                if (this.download) LifeSuite.offered = this.download;
                return click.call(this);
            };
        });
    }

    DutyStatus Status(Duty duty) const override {
        switch (duty) {
            case Duty::CloseRequest:
            case Duty::FileDialogs: return DutyStatus::NotDriven;
            default: return DutyStatus::Driven;
        }
    }

    void Press(double x, double y, TMouseButton button) override {
        static constexpr int Buttons[] = {1, 2, 4};  // MouseEvent.buttons of the left, right, middle button
        static constexpr int Codes[] = {0, 2, 1};    // MouseEvent.button of each
        EM_ASM(
            {
                var canvas = LifeEvents.objects[$0].canvas;
                var rect = canvas.getBoundingClientRect();
                canvas.dispatchEvent(new PointerEvent('mousedown', {
                    bubbles: true, cancelable: true, clientX: rect.left + $1, clientY: rect.top + $2, button: $3,
                    buttons: $4, detail: 1}));
            },
            ElementOfControl(form_), x, y, Codes[button], Buttons[button]);
        Handle();
    }
    void Click(TButton& button) override {
        QueueClick(button);
        Handle();
    }
    void QueueClick(TButton& button) override {
        EM_ASM({ LifeEvents.objects[$0].node.click(); }, ElementOfControl(button));
    }
    // Typing as the page sees it: the box's value grows and the box reports its input.
    void Type(TEdit& edit, const std::string& text) override {
        EM_ASM(
            {
                var node = LifeEvents.objects[$0].node;
                node.value += UTF8ToString($1);
                node.dispatchEvent(new InputEvent('input', {bubbles: true, inputType: 'insertText', data: UTF8ToString($1)}));
            },
            ElementOfControl(edit), text.c_str());
        Handle();
    }
    void Choose(TRadioGroup& group, int index) override {
        EM_ASM({ LifeEvents.objects[$0].items[$1].input.click(); }, ElementOfControl(group), index);
        Handle();
    }
    void PressKey(TTrackBar& bar, BarKey key) override {
        EM_ASM(
            {
                var node = LifeEvents.objects[$0].node;
                node.dispatchEvent(new KeyboardEvent('keydown', {bubbles: true, cancelable: true, key: UTF8ToString($1)}));
            },
            ElementOfControl(bar), KeyName(key));
        Handle();
    }
    void Focus(TWinControl& control) override {
        EM_ASM(
            {
                var object = LifeEvents.objects[$0];
                (object.items && object.items.length > 0 ? object.items[Math.max($1, 0)].input : object.node).focus();
            },
            ElementOfControl(control), dynamic_cast<TRadioGroup*>(&control) ? static_cast<TRadioGroup&>(control).ItemIndex() : 0);
    }
    void PressTab() override {
        EM_ASM({
            var node = document.activeElement || document.body;
            node.dispatchEvent(new KeyboardEvent('keydown', {bubbles: true, cancelable: true, key: 'Tab'}));
        });
        Handle();
    }
    void RequestClose() override {}
    // The page takes the first file of a drop and hands the form its path in the in-memory files.
    std::vector<std::string> DropFiles(const std::vector<std::string>& names) override {
        std::string joined;
        for (const std::string& name : names) joined += name + '\n';
        EM_ASM(
            {
                var data = new DataTransfer();
                UTF8ToString($1).split('\n').filter(function(name) { return name !== ""; }).forEach(function(name) {
                    data.items.add(new File(['x = 1, y = 1\no!\n'], name, {type: 'text/plain'}));
                });
                LifeEvents.objects[$0].canvas.dispatchEvent(
                    new DragEvent('drop', {bubbles: true, cancelable: true, dataTransfer: data}));
            },
            ElementOfControl(form_), joined.c_str());
        return {"/patterns/" + names.front()};
    }
    bool DropText(const std::string& text) override {
        return EM_ASM_INT(
                   {
                       var data = new DataTransfer();
                       data.setData('text/plain', UTF8ToString($1));
                       var canvas = LifeEvents.objects[$0].canvas;
                       var over = new DragEvent('dragover', {bubbles: true, cancelable: true, dataTransfer: data});
                       canvas.dispatchEvent(over);
                       var drop = new DragEvent('drop', {bubbles: true, cancelable: true, dataTransfer: data});
                       canvas.dispatchEvent(drop);
                       return over.defaultPrevented || drop.defaultPrevented;
                   },
                   ElementOfControl(form_), text.c_str()) != 0;
    }
    void AnswerNextDialog(const std::optional<std::string>&) override {}
    // The user's click on the box's OK, from the page's own timer while the program waits for the box.
    std::optional<std::string> LastOffered() override {
        std::array<char, 512> text{};
        if (!EM_ASM_INT({ return LifeSuite.offered !== null; })) return std::nullopt;
        EM_ASM({ stringToUTF8(LifeSuite.offered, $0, $1); }, text.data(), text.size());
        return std::string(text.data());
    }
    std::string AccessibleName(const TWinControl& control) override {
        std::array<char, 512> text{};
        EM_ASM({ stringToUTF8(LifeEvents.objects[$0].node.getAttribute("aria-label") || "", $1, $2); },
               ElementOfControl(control), text.data(), text.size());
        return text.data();
    }
    ShownError AnswerErrorBox(const std::function<void()>& show) override {
        EM_ASM({
            window.lifeSuiteBox = null;
            var look = setInterval(function() {
                var box = document.querySelector('dialog.error-box[open]');
                if (box === null) return;
                clearInterval(look);
                window.lifeSuiteBox = {title: box.querySelector('.title').textContent,
                                       message: box.querySelector('.message').textContent,
                                       icon: box.querySelector('svg.icon') !== null};
                box.querySelector('button').click();
            }, 10);
        });
        show();
        ShownError shown;
        std::array<char, 512> text{};
        EM_ASM({ stringToUTF8(window.lifeSuiteBox ? window.lifeSuiteBox.title : "", $0, $1); }, text.data(), text.size());
        shown.Title = text.data();
        EM_ASM({ stringToUTF8(window.lifeSuiteBox ? window.lifeSuiteBox.message : "", $0, $1); }, text.data(), text.size());
        shown.Message = text.data();
        shown.ErrorIcon = EM_ASM_INT({ return window.lifeSuiteBox !== null && window.lifeSuiteBox.icon; }) != 0;
        return shown;
    }

    bool HasFocus(const TWinControl& control) override {
        return EM_ASM_INT(
                   {
                       var node = LifeEvents.objects[$0].node;
                       var focused = document.activeElement;
                       return focused !== null && (focused === node || node.contains(focused));
                   },
                   ElementOfControl(control)) != 0;
    }
    std::string ShownText(const TEdit& edit) override {
        std::array<char, 512> text{};
        EM_ASM({ stringToUTF8(LifeEvents.objects[$0].node.value, $1, $2); }, ElementOfControl(edit), text.data(),
               text.size());
        return text.data();
    }
    int ShownItem(const TRadioGroup& group) override {
        return EM_ASM_INT(
            { return LifeEvents.objects[$0].items.findIndex(function(item) { return item.input.checked; }); },
            ElementOfControl(group));
    }
    int ShownPosition(const TTrackBar& bar) override {
        return EM_ASM_INT({ return Number(LifeEvents.objects[$0].node.value); }, ElementOfControl(bar));
    }
    TColor ShownPixel(int x, int y) override {
        return static_cast<TColor>(EM_ASM_INT(
            {
                var pixel = LifeEvents.objects[$0].context.getImageData($1, $2, 1, 1).data;
                return pixel[0] | (pixel[1] << 8) | (pixel[2] << 16);
            },
            ElementOfControl(form_), x, y));
    }

private:
    // The program takes what the page queued, as its message loop does.
    static void Handle() { Application->ProcessMessages(); }

    TTestForm& form_;
};

}  // namespace

std::unique_ptr<BackendDriver> MakeBackendDriver(TTestForm& form) { return std::make_unique<WebPageDriver>(form); }
