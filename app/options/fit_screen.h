#pragma once
// 画面に合わせる: the 松 layout drawn at the largest scale at which the window fits the
// screen's work area. The window toolkit draws everything at that scale, text and cards
// sharp and every click and cursor on the same cells, from the program's start: choosing
// it, or leaving it for another size, starts the program afresh at the new scale.

#include <functional>

class StudyParts;
class StudyRecord;

// The scale that fits the present screen (1 where 松 fits only at 1 or less).
double FittingScale();

// At start-up, before the window is made: when the record kept holds 画面に合わせる and the
// program was not started at the scale that fits, or holds another size and it was, the
// program starts afresh at the right one.
void StartAtTheChosenScale(StudyRecord& kept);

// After the control panel's size changed between 画面に合わせる and another: the choice is
// kept in the record and, when the scale must change, the options are saved as 終了 saves
// them (saveSettings) and the program starts afresh at the new scale. False when nothing
// restarts.
bool TakeFitToScreen(StudyParts& study, const std::function<void()>& saveSettings, bool fit);
