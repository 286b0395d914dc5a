#include "TTrackBar.h"

#include <QSlider>

namespace {

QSlider& Slider(QWidget* widget) { return *static_cast<QSlider*>(widget); }

}  // namespace

TTrackBar::TTrackBar(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent != nullptr ? parent->Widget() : nullptr);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setSingleStep(1);
    slider->setPageStep(2);
    slider->setRange(0, 10);
    slider->setTickInterval(1);
    SetWidget(slider);
}

int TTrackBar::Position() const { return Slider(Widget()).value(); }

void TTrackBar::SetPosition(int position) { Slider(Widget()).setValue(position); }

int TTrackBar::Min() const { return Slider(Widget()).minimum(); }

int TTrackBar::Max() const { return Slider(Widget()).maximum(); }

void TTrackBar::SetRange(int min, int max) { Slider(Widget()).setRange(min, max); }

void TTrackBar::SetFrequency(int frequency) { Slider(Widget()).setTickInterval(frequency); }

void TTrackBar::SetThumbLength(int) {
    // Qt styles size the thumb themselves, so the designed length is not used.
}
