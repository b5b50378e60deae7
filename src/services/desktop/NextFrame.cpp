/*
 * Hands the work to a routine on an otherwise empty singleton, which waits one frame and then runs
 * it.
 */
#include "services/desktop/NextFrame.hpp"

#include "platform/scene/Singleton.hpp"

namespace ozm {
namespace {

class PendingAnswers : public Singleton<PendingAnswers> {};

Routine runLater(std::function<void()> work) {
    co_await nextFrame();
    work();
}

}  // namespace

void inNextFrame(std::function<void()> work) {
    PendingAnswers::inst().startRoutine(runLater(std::move(work)));
}

}  // namespace ozm
