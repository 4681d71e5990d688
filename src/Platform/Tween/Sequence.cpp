/*
 * Builds a time line by giving each tween or callback a start time and passing it to Place, which
 * checks the sequence and the part before inserting it; intervals go straight to the core. Parts
 * are accepted only until the sequence first plays or is killed, and a part must not have started
 * either.
 */
#include "Platform/Tween/Sequence.h"

#include <stdexcept>

#include "Platform/Engine/Debug.h"
#include "Platform/Tween/detail/TweenCore.h"

namespace Platform::Tween {

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(std::move(core)) {}

// The downcast is unchecked: it relies on the constructor taking nothing but a SequenceCore.
detail::SequenceCore& Sequence::Seq() const {
    if (!core_) {
        throw std::logic_error("Sequence: empty handle");
    }
    return static_cast<detail::SequenceCore&>(*core_);
}

void Sequence::Place(double at, const Tween& tween) {
    detail::SequenceCore& sequence = Seq();
    const auto& child = tween.Core();
    if (!child) {
        throw std::invalid_argument("Sequence: empty tween");
    }
    if (sequence.started || sequence.killed) {
        throw std::logic_error("Sequence: parts are added before it first plays");
    }
    // A tween has one parent at most, and a sequence can't contain itself.
    if (child->killed || child->parent != nullptr || child.get() == &sequence) {
        throw std::logic_error("Sequence: the tween is killed or already placed");
    }
    if (child->started) {
        throw std::logic_error("Sequence: the tween has already started");
    }
    // An endless part would leave no end for the next Append to start at.
    if (child->Infinite()) {
        Engine::Debug::LogWarning("A tween with infinite loops was put in a sequence: it plays once there");
        child->loops = 1;
    }
    sequence.Insert(at, child);
}

Sequence& Sequence::Append(const Tween& tween) {
    Place(Seq().Duration(), tween);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // After appending a 2 s part and then a 3 s one, a joined tween starts at 2, beside the
    // second.
    Place(Seq().LastStart(), tween);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    Place(std::max(static_cast<double>(atSeconds), 0.0), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    detail::SequenceCore& sequence = Seq();
    // Repeats Place's check, since an interval has no tween to send through it.
    if (sequence.started || sequence.killed) {
        throw std::logic_error("Sequence: parts are added before it first plays");
    }
    sequence.AppendInterval(std::max(static_cast<double>(seconds), 0.0));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Place(Seq().Duration(), Tween(std::make_shared<detail::CallbackCore>(std::move(callback), 0.0)));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    Place(std::max(static_cast<double>(atSeconds), 0.0),
          Tween(std::make_shared<detail::CallbackCore>(std::move(callback), 0.0)));
    return *this;
}

}  // namespace Platform::Tween
