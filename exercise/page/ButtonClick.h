#pragma once
// What the exercise window's own buttons do in the running exercise: a
// press on a button face or button picture is that button's click, the text
// window's link button follows the link of the button clicked last, and the
// page's sound button plays or stops the page sound through the sound
// service. The steps a page button's click and the following of its link
// share are in exercise/page/LinkSteps.h.

#include "exercise/page/LinkSteps.h"
#include "exercise/page/RecordWindow.h"

namespace talvix {

class ExerciseWindowEvents : public IRecordWindowEvents {
public:
    void playPageSound(bool closing) override;
    void stopPageSound() override;
    void pageButtonClicked(int button) override;
    void linkButtonClicked(int index) override;
};

} // namespace talvix
