// The avatar's timed stops, started by the guided-stop goals "-1" to "3"
// and by the stage-13 finish. They belong with the avatar's other scripted
// sequences; until those are written here, each stop reports itself and
// ends at once.
#include "characters/Woman.h"

bc::Sequence Woman::wait11() {
    noteMissingStop("wait11");
    co_return;
}

bc::Sequence Woman::wait0() {
    noteMissingStop("wait0");
    co_return;
}

bc::Sequence Woman::wait1() {
    noteMissingStop("wait1");
    co_return;
}

bc::Sequence Woman::wait2() {
    noteMissingStop("wait2");
    co_return;
}

bc::Sequence Woman::wait3() {
    noteMissingStop("wait3");
    co_return;
}

bc::Sequence Woman::sitOnChair() {
    noteMissingStop("sitOnChair");
    co_return;
}
