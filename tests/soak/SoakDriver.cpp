/*
 * Plays a random user against Form1 and steers how deeply runs nest. A single chain of zero-delay
 * timers carries the soak: Round posts its successor, updates the phase, brings the speed bar back
 * and draws up to three weighted actions from table_. An action that starts a run comes back only
 * after that run has ended, so rounds further down the chain execute inside it and change
 * delivered_, diving_ and actions_ underneath the waiting round. Choices all come from random_, so
 * an extra draw shifts the later ones. Once Remaining is false, the chain ends by pressing Stop.
 */
#include "tests/soak/SoakDriver.h"

#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "control/Controller.h"
#include "platform/qt/QtPeer.h"
#include "tests/soak/SoakInput.h"
#include "tests/soak/SoakTracker.h"
#include "ui/Unit1.h"

SoakDriver::SoakDriver(std::uint32_t seed, long events, SoakTracker& tracker)
    : random_(seed), budget_(events), input_(delivered_), tracker_(tracker) {
    buttons_ = {Form1->ButtonRun,         Form1->ButtonStep,       Form1->ButtonStop,
                Form1->ButtonResetDead,   Form1->ButtonResetAlive, Form1->ButtonResetRandom,
                Form1->ButtonResetRepeat, Form1->ButtonRePaint,    Form1->ButtonCountCreatures};
    boxes_ = {Form1->EditIterations,       Form1->EditPopulation,       Form1->EditDeltaPop,
              Form1->EditBlockCount,       Form1->EditVHotDogCount,     Form1->EditHHotDogCount,
              Form1->EditCrossCount,       Form1->EditHBarCount,        Form1->EditVBarCount,
              Form1->EditNEWidefishCount,  Form1->EditSEWidefishCount,  Form1->EditSWWidefishCount,
              Form1->EditNWWidefishCount,  Form1->EditNELongfishCount,  Form1->EditSELongfishCount,
              Form1->EditSWLongfishCount,  Form1->EditNWLongfishCount,  Form1->EditNEShortfishCount,
              Form1->EditSEShortfishCount, Form1->EditSWShortfishCount, Form1->EditNWShortfishCount};
    // The button is captured by value: the returned function lives on in table_ long after this
    // parameter is gone.
    const auto click = [this](TButton* button) { return [this, button] { ClickButton(button); }; };
    // The numbers are the mixed weight, then the dive weight. They add up to 68 and 73, so Run is
    // drawn 6 times in 68 while runs come and go, but 30 times in 73 during a dive. A dive weight
    // of 0 keeps out actions that could hit Stop or Step, and that includes stray clicks and
    // drags, which may land on a button.
    table_ = {
        {"Run", 6, 30, click(Form1->ButtonRun)},
        {"Step", 4, 0, click(Form1->ButtonStep)},
        {"Stop", 3, 0, click(Form1->ButtonStop)},
        {"Dead", 1, 1, click(Form1->ButtonResetDead)},
        {"Alive", 1, 1, click(Form1->ButtonResetAlive)},
        {"Random", 2, 2, click(Form1->ButtonResetRandom)},
        {"Repeat", 2, 2, click(Form1->ButtonResetRepeat)},
        {"Re-Paint", 2, 2, click(Form1->ButtonRePaint)},
        {"Count Creatures", 2, 2, click(Form1->ButtonCountCreatures)},
        {"button by key", 1, 0, [this] { PressButtonByKey(); }},
        {"press off a button", 1, 0, [this] { DragOffButton(); }},
        {"press on world", 14, 14, [this] { PressOnWorld(); }},
        {"drag on world", 4, 4, [this] { DragOnWorld(); }},
        {"double click on world", 2, 2, [this] { DoubleClickOnWorld(); }},
        {"click elsewhere", 8, 0, [this] { ClickElsewhere(); }},
        {"drag elsewhere", 2, 0, [this] { DragElsewhere(); }},
        {"type into a box", 8, 8, [this] { TypeIntoBox(); }},
        {"speed bar", 1, 1, [this] { MoveSpeedBar(); }},
        {"choose plot", 3, 3, [this] { ChoosePlot(); }},
        {"resize or minimise the window", 1, 1, [this] { ReshapeWindow(); }},
    };
    // The first dive goes down to the deepest nesting and lasts until the start-up timer has fired.
    diveTarget_ = MaxRunDepth;
    phaseEnds_ = 20000;
}

void SoakDriver::Start() {
    QTimer::singleShot(0, [this] { Round(); });
}

void SoakDriver::Round() {
    if (!Remaining()) {
        Finish();
        return;
    }
    // Posted first: if an action below starts a run, the run loop handles the next round.
    QTimer::singleShot(0, [this] { Round(); });
    deepestRun_ = std::max(deepestRun_, RunDepth());
    ChoosePhase();
    KeepFast();
    const int count = Uniform(1, 3);
    for (int i = 0; i < count && Remaining(); ++i) {
        // Summed afresh for each action, because the one before may have run nested rounds that
        // switched diving_. A pick of 70 drawn for a dive would find no action among the mixed
        // weights, which total 68.
        int total = 0;
        for (const Action& action : table_) total += diving_ ? action.diveWeight : action.mixedWeight;
        int pick = Uniform(0, total - 1);
        for (const Action& action : table_) {
            // Walks the weights until the pick goes negative. In a mixed phase a pick of 5 gives 5
            // - 6 = -1 and chooses Run, while 6 leaves 0 after Run and then 0 - 4 = -4, which
            // chooses Step. A weight of 0 can't turn the pick negative, so its action is never
            // chosen.
            pick -= diving_ ? action.diveWeight : action.mixedWeight;
            if (pick >= 0) continue;
            // Counted before it is performed, so rounds nested inside the action already see it in
            // Exercised.
            ++actions_[action.name];
            action.perform();
            break;
        }
        deepestRun_ = std::max(deepestRun_, RunDepth());
    }
}

// Looks up each name of table_ instead of comparing sizes, because PressButtonByKey adds entries
// of its own to actions_. While this is false, Remaining keeps the soak going past its budget.
bool SoakDriver::Exercised() const {
    if (tracker_.TimerResets() == 0 || deepestRun_ < MaxRunDepth) return false;
    return std::all_of(table_.begin(), table_.end(),
                       [this](const Action& action) { return actions_.count(action.name) > 0; });
}

void SoakDriver::Finish() {
    if (finished_) return;
    finished_ = true;
    QTest::mouseClick(QtWidgetOf(Form1->ButtonStop->Peer()), Qt::LeftButton);
}

// Switches between dives and mixed phases by the event count. While Timer1 is enabled a dive can't
// end. After that, each round at the target depth ends it with a chance of 1 in 10, so runs linger
// there, and the cap ends it at any depth: a dive begun at event 30000 is over by the first round
// at or past 38000. Mixed phases last 500 to 4000 events.
void SoakDriver::ChoosePhase() {
    if (diving_) {
        if (Form1->Timer1->Enabled()) return;
        if ((RunDepth() >= diveTarget_ && Chance(0.1)) || delivered_ >= phaseEnds_) {
            diving_ = false;
            phaseEnds_ = delivered_ + Uniform(500, 4000);
        }
    } else if (delivered_ >= phaseEnds_) {
        diving_ = true;
        diveTarget_ = Chance(0.3) ? MaxRunDepth : Uniform(2, MaxRunDepth);
        phaseEnds_ = delivered_ + 8000;
    }
}

void SoakDriver::KeepFast() {
    // Each iteration waits 200 minus the bar's position, and runs of equal populations put the bar
    // at 100: bring it back to Fast nearly always, or the soak would mostly sleep.
    const int position = Form1->TrackBar1->Position();
    if (position == FastPosition) return;
    // From 190 up an iteration waits at most 10 ms, so such a position is left alone in about 7
    // rounds of 10 and the small changes of MoveSpeedBar get some use. Below 190 the bar stays put
    // in only 1 round of 200.
    if (Chance(position < 190 ? 0.995 : 0.3)) {
        QTest::keyClick(QtWidgetOf(Form1->TrackBar1->Peer()), Qt::Key_End);
        ++delivered_;
    }
}

void SoakDriver::ClickButton(TButton* button) {
    QWidget* widget = QtWidgetOf(button->Peer());
    const QPoint at = PointIn(widget->rect().adjusted(1, 1, -1, -1));
    // Only a left click presses a button; the others are delivered all the same.
    const Qt::MouseButton which = Chance(0.9) ? Qt::LeftButton : Chance(0.5) ? Qt::RightButton : Qt::MiddleButton;
    // Press and release are counted before the click, which for Run returns only after the run;
    // nested rounds would otherwise work from a stale count.
    delivered_ += 2;
    QTest::mouseClick(widget, which, Qt::NoModifier, at);
}

void SoakDriver::PressButtonByKey() {
    TButton* button = buttons_[static_cast<std::size_t>(Uniform(0, static_cast<int>(buttons_.size()) - 1))];
    ++actions_["button by key: " + button->Caption()];
    delivered_ += 2;
    QTest::keyClick(QtWidgetOf(button->Peer()), Qt::Key_Space);
}

void SoakDriver::DragOffButton() {
    TButton* button = buttons_[static_cast<std::size_t>(Uniform(0, static_cast<int>(buttons_.size()) - 1))];
    const QRect rect = SoakInput::FormRect(*button);
    input_.Press(rect.center(), 1);
    input_.Move(rect.bottomRight() + QPoint(Uniform(5, 60), Uniform(5, 60)));
    // Sometimes back onto the button, which then clicks.
    input_.Release(Chance(0.5) ? rect.center() : rect.bottomRight() + QPoint(30, 30), 1);
}

void SoakDriver::PressOnWorld() {
    // The edge pixels of the view and its cells are the interesting ones.
    const QRect world = SoakInput::WorldArea();
    QPoint at = PointIn(world);
    // Two separate draws, of which the second may replace the first. QRect counts right and bottom
    // as the last pixels inside, so these edge points still lie on the view.
    if (Chance(0.1)) at = QPoint(Chance(0.5) ? world.left() : world.right(), Uniform(world.top(), world.bottom()));
    if (Chance(0.1)) at = QPoint(Uniform(world.left(), world.right()), Chance(0.5) ? world.top() : world.bottom());
    const int button = Chance(0.8) ? 1 : Uniform(2, 3);
    const Qt::KeyboardModifiers keys = Chance(0.9)   ? Qt::NoModifier
                                       : Chance(0.5) ? Qt::ShiftModifier
                                                     : Qt::ControlModifier;
    input_.ClickForm(at, button, keys);
}

void SoakDriver::DragOnWorld() {
    input_.Press(PointIn(SoakInput::WorldArea()), 1);
    const int moves = Uniform(1, 8);
    // Moves go anywhere, off the view and off the window too.
    for (int i = 0; i < moves; ++i) input_.Move(PointIn(QRect(-50, -50, 970, 780)));
    // The rectangle spans x -50 to 919 and y -50 to 729, about 50 pixels beyond a window of the
    // design size 869 x 682 on each side.
    input_.Release(PointIn(QRect(-50, -50, 970, 780)), 1);
}

void SoakDriver::DoubleClickOnWorld() {
    const QPoint at = PointIn(SoakInput::WorldArea());
    input_.DoubleClickForm(at);
}

void SoakDriver::ClickElsewhere() {
    QPoint at;
    // 0 takes any point of the window, buttons included, so this can start or stop a run; 1 takes
    // a point of the plot; 2 and 3, half the cases, take one control from the list.
    const int where = Uniform(0, 3);
    if (where == 0) {
        at = PointIn(QRect(0, 0, SoakInput::MainWidget()->width(), SoakInput::MainWidget()->height()));
    } else if (where == 1) {
        at = PointIn(SoakInput::PlotArea());
    } else {
        // A label, a picture or a paint box of the plots.
        std::vector<TControl*> graphics = {Form1->Label1,
                                           Form1->Label2,
                                           Form1->Label3,
                                           Form1->Label4,
                                           Form1->Label5,
                                           Form1->Label6,
                                           Form1->Label7,
                                           Form1->Label8,
                                           Form1->Label9,
                                           Form1->Label10,
                                           Form1->LabelChangeInPop,
                                           Form1->ImageBlock,
                                           Form1->ImageCross,
                                           Form1->Image3,
                                           Form1->ImageHHotdog,
                                           Form1->Image5,
                                           Form1->Image9,
                                           Form1->Image17,
                                           Form1->ImageVHotdog,
                                           Form1->PaintBoxPhasePopPop,
                                           Form1->PaintBoxPopTime,
                                           Form1->GroupBoxReset,
                                           Form1->GroupBoxStatistics};
        at = PointIn(SoakInput::FormRect(
            *graphics[static_cast<std::size_t>(Uniform(0, static_cast<int>(graphics.size()) - 1))]));
    }
    const int button = Chance(0.8) ? 1 : Uniform(2, 3);
    input_.Press(at, button);
    input_.Release(at, button);
}

void SoakDriver::DragElsewhere() {
    input_.Press(PointIn(QRect(0, 0, SoakInput::MainWidget()->width(), SoakInput::MainWidget()->height())), 1);
    const int moves = Uniform(1, 5);
    for (int i = 0; i < moves; ++i) input_.Move(PointIn(QRect(-50, -50, 970, 780)));
    input_.Release(PointIn(QRect(-50, -50, 970, 780)), 1);
}

void SoakDriver::TypeIntoBox() {
    TEdit* box = boxes_[static_cast<std::size_t>(Uniform(0, static_cast<int>(boxes_.size()) - 1))];
    QWidget* widget = QtWidgetOf(box->Peer());
    static const QString characters = QStringLiteral("0123456789-+ %iabcXYZ.,");
    const int how = Uniform(0, 9);
    if (how == 0) {
        ++delivered_;
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    } else if (how == 1) {
        const int keys = Uniform(1, 6);
        for (int i = 0; i < keys; ++i) {
            ++delivered_;
            QTest::keyClick(widget, Chance(0.5) ? Qt::Key_Backspace : Chance(0.5) ? Qt::Key_Delete : Qt::Key_Home);
        }
    }
    QString text;
    const int length = Uniform(0, 8);
    for (int i = 0; i < length; ++i) text += characters[Uniform(0, static_cast<int>(characters.size()) - 1)];
    delivered_ += length;
    QTest::keyClicks(widget, text);
    // Told last, after all the keys, and also when length is 0, as the editing keys may have
    // changed the text on their own.
    tracker_.Typed(box);
}

void SoakDriver::MoveSpeedBar() {
    QWidget* slider = QtWidgetOf(Form1->TrackBar1->Peer());
    const int how = Uniform(0, 99);
    if (how < 60) {
        // Near Fast: 190 to 200.
        ++delivered_;
        QTest::keyClick(slider, Qt::Key_End);
        const int steps = Uniform(0, 10);
        for (int i = 0; i < steps; ++i) QTest::keyClick(slider, Qt::Key_Left);
        delivered_ += steps;
    } else if (how < 85) {
        static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown};
        ++delivered_;
        QTest::keyClick(slider, keys[Uniform(0, 3)]);
    } else if (how < 98) {
        const QRect rect = SoakInput::FormRect(*Form1->TrackBar1);
        input_.Press(PointIn(rect), 1);
        if (Chance(0.5)) input_.Move(PointIn(rect.adjusted(-20, -10, 20, 10)));
        input_.Release(PointIn(rect), 1);
    } else {
        // Rarely all the way to Slow: the next iteration waits 200 ms.
        ++delivered_;
        QTest::keyClick(slider, Chance(0.5) ? Qt::Key_Home : Qt::Key_PageDown);
    }
}

void SoakDriver::ChoosePlot() {
    const QList<QRadioButton*> items = QtWidgetOf(Form1->RadioGroupShow->Peer())->findChildren<QRadioButton*>();
    QRadioButton* item = items[Uniform(0, static_cast<int>(items.size()) - 1)];
    delivered_ += 2;
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, PointIn(item->rect().adjusted(1, 1, -1, -1)));
}

void SoakDriver::ReshapeWindow() {
    QWidget* window = SoakInput::MainWidget();
    ++delivered_;
    if (Chance(0.2)) {
        window->showMinimized();
        window->showNormal();
    } else {
        // Smaller or larger than the design; the design size comes back often.
        window->resize(Chance(0.3) ? QSize(869, 682) : QSize(Uniform(200, 1200), Uniform(150, 900)));
    }
}

// low must not exceed high, as the standard distribution requires, so a list indexed up to size -
// 1 must not be empty.
int SoakDriver::Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

bool SoakDriver::Chance(double p) { return std::bernoulli_distribution(p)(random_); }

// For an empty QRect right() lies left of left(), which Uniform can't take, so rect needs at least
// one pixel each way. QRect(0, 0, 10, 10) yields 0 to 9 on both axes.
QPoint SoakDriver::PointIn(const QRect& rect) {
    return {Uniform(rect.left(), rect.right()), Uniform(rect.top(), rect.bottom())};
}
