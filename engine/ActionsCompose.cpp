// Actions that compose others (sequence, together, repeat, forever) and the instant ones.
#include <algorithm>
#include <cmath>
#include <limits>

#include "Actions.h"
#include "InlineList.h"
#include "Node.h"
#include "PhasedAction.h"
#include "Sprite.h"

namespace engine {

namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

// The members of a sequence or a together. Up to four live inside the action itself, so a
// frame's advance meets no separate list on the heap; a longer list lives in one block. The
// list is built once and never moves.
using Members = InlineList<ActionPtr, 4>;

// Which members of a together have finished: bits in the action for the first 64 members.
class Finished {
public:
    void reset(size_t count) {
        bits_ = 0;
        more_.assign(count > 64 ? count - 64 : 0, false);
    }
    bool operator[](size_t i) const { return i < 64 ? ((bits_ >> i) & 1) != 0 : more_[i - 64]; }
    void set(size_t i) {
        if (i < 64) bits_ |= uint64_t{1} << i;
        else more_[i - 64] = true;
    }

private:
    uint64_t bits_ = 0;
    std::vector<bool> more_;
};

std::vector<ActionPtr> cloneAll(const Members& v) {
    std::vector<ActionPtr> out;
    out.reserve(v.size());
    for (const auto& a : v) out.push_back(a->clone());
    return out;
}

// Members held only by their composition and never run stay; the others are copied.
void claimAll(Members& v) {
    for (auto& a : v) a = Action::forRun(a);
}

class WaitAction : public FiniteAction {
public:
    explicit WaitAction(float d) : FiniteAction(d) {}
    ActionPtr clone() const override { return make<WaitAction>(duration_); }
    void update(float) override {}
};

// Instant actions do their one thing when time reaches them (update with t = 1).
class InstantAction : public FiniteAction {
public:
    InstantAction() : FiniteAction(0) {}
    void start(Node* t) override {
        FiniteAction::start(t);
        fired_ = false;
    }
    void update(float t) override {
        if (t < 1 || fired_) return;
        fired_ = true;
        fire();
    }
    virtual void fire() = 0;

private:
    bool fired_ = false;
};

class CallAction : public InstantAction {
public:
    explicit CallAction(CallFn fn) : fn_(std::move(fn)) {}
    ActionPtr clone() const override { return make<CallAction>(fn_); }
    void fire() override { callBack(fn_, target_); }

private:
    CallFn fn_;
};

class VisibilityAction : public InstantAction {
public:
    explicit VisibilityAction(int mode) : mode_(mode) {}
    ActionPtr clone() const override { return make<VisibilityAction>(mode_); }
    ActionPtr reverse() const override { return make<VisibilityAction>(mode_ == 0 ? 1 : mode_ == 1 ? 0 : 2); }
    void fire() override {
        if (mode_ == 0) target_->setVisible(true);
        else if (mode_ == 1) target_->setVisible(false);
        else target_->removeFromParent(true);
    }

private:
    int mode_;  // 0 show, 1 hide, 2 remove
};

class FramesAction : public FiniteAction {
public:
    explicit FramesAction(Ptr<FrameList> frames)
        : FiniteAction(frames ? frames->duration() : 0), frames_(std::move(frames)),
          count_(static_cast<int>(frames_->frames().size())) {}
    ActionPtr clone() const override { return make<FramesAction>(frames_); }
    ActionPtr reverse() const override {
        Ptr<FrameList> r = FrameList::create(frames_->delay());
        for (auto it = frames_->frames().rbegin(); it != frames_->frames().rend(); ++it) r->addFrame(*it);
        return make<FramesAction>(r);
    }
    void start(Node* t) override {
        FiniteAction::start(t);
        shown_ = -1;
        sprite_ = dynamic_cast<Sprite*>(t);
        update(0);
    }
    // The count as made, like the duration: the list itself is read only when the frame changes.
    void update(float t) override {
        if (!sprite_ || count_ == 0) return;
        const int n = count_;
        int i = std::clamp(static_cast<int>(std::floor(t * n)), 0, n - 1);
        if (i != shown_) {
            shown_ = i;
            sprite_->setFrame(frames_->frames()[static_cast<size_t>(i)]);
        }
    }

private:
    Ptr<FrameList> frames_;
    int count_;
    Sprite* sprite_ = nullptr;
    int shown_ = -1;
};

bool isEndless(const Action& a) { return std::isinf(a.duration()); }

// Runs its members one after another. Time is the sequence's own elapsed time; members that
// lie wholly before it are finished in order (each exactly once), the member it falls in gets
// its local time. An endless member (a Forever) is advanced with the frame time once reached.
class SequenceAction : public FiniteAction {
public:
    explicit SequenceAction(std::vector<ActionPtr> v) : FiniteAction(0), members_(std::move(v)) {
        for (const auto& m : members_) duration_ += m->duration();
    }
    ActionPtr clone() const override { return make<SequenceAction>(cloneAll(members_)); }
    void claimMembers() override { claimAll(members_); }
    ActionPtr reverse() const override {
        std::vector<ActionPtr> r;
        for (size_t i = members_.size(); i-- > 0;) r.push_back(members_[i]->reverse());
        return make<SequenceAction>(r);
    }
    void start(Node* t) override {
        FiniteAction::start(t);
        cursor_ = 0;
        cursorStarted_ = false;
        cursorBegin_ = 0;
    }
    void stop() override {
        for (auto& m : members_)
            if (m->isRunning()) m->stop();
        FiniteAction::stop();
    }
    bool advance(float dt) override {
        if (!running_) return true;
        elapsed_ += dt;
        seek(elapsed_, dt);
        if (running_ && cursor_ >= members_.size()) {
            leftover_ = elapsed_ - duration_;
            done_ = true;
            running_ = false;
        }
        return done_;
    }
    void update(float t) override { seek(t * duration_, 0); }

private:
    void seek(float time, float dt) {
        uint32_t gen = generation_;
        while (cursor_ < members_.size()) {
            Action& m = *members_[cursor_];
            if (!cursorStarted_) {
                m.start(target_);
                cursorStarted_ = true;
                if (gen != generation_ || !running_) return;
            }
            if (isEndless(m)) {
                m.advance(std::max(0.0f, std::min(dt, time - cursorBegin_)));
                return;
            }
            auto& fm = static_cast<FiniteAction&>(m);
            float end = cursorBegin_ + fm.duration();
            if (time >= end) {
                fm.update(1);
                if (gen != generation_ || !running_) return;
                if (m.isRunning()) m.stop();
                cursorBegin_ = end;
                ++cursor_;
                cursorStarted_ = false;
                continue;
            }
            fm.update(fm.duration() > 0 ? (time - cursorBegin_) / fm.duration() : 1);
            return;
        }
    }

    Members members_;
    size_t cursor_ = 0;
    bool cursorStarted_ = false;
    float cursorBegin_ = 0;
};

// Runs its members at once; it lasts as long as the longest.
class TogetherAction : public FiniteAction {
public:
    explicit TogetherAction(std::vector<ActionPtr> v) : FiniteAction(0), members_(std::move(v)) {
        for (const auto& m : members_) duration_ = std::max(duration_, m->duration());
    }
    ActionPtr clone() const override { return make<TogetherAction>(cloneAll(members_)); }
    void claimMembers() override { claimAll(members_); }
    ActionPtr reverse() const override {
        std::vector<ActionPtr> r;
        for (const auto& m : members_) r.push_back(m->reverse());
        return make<TogetherAction>(r);
    }
    void start(Node* t) override {
        FiniteAction::start(t);
        uint32_t gen = generation_;
        finished_.reset(members_.size());
        for (auto& m : members_) {
            m->start(t);
            if (gen != generation_ || !running_) return;
        }
    }
    void stop() override {
        for (auto& m : members_)
            if (m->isRunning()) m->stop();
        FiniteAction::stop();
    }
    bool advance(float dt) override {
        if (!running_) return true;
        if (isEndless(*this)) {
            // Members that never end: advance each with the frame time.
            uint32_t gen = generation_;
            for (size_t i = 0; i < members_.size(); ++i) {
                if (finished_[i]) continue;
                if (members_[i]->advance(dt)) finished_.set(i);
                if (gen != generation_ || !running_) return done_;
            }
            return false;
        }
        uint32_t gen = generation_;
        const bool done = FiniteAction::advance(dt);
        if (done && gen == generation_) {
            for (size_t i = 0; i < members_.size(); ++i)
                if (!finished_[i] && members_[i]->isRunning()) members_[i]->stop();
        }
        return done;
    }
    void update(float t) override {
        uint32_t gen = generation_;
        float time = t * duration_;
        for (size_t i = 0; i < members_.size(); ++i) {
            if (finished_[i]) continue;
            auto& m = static_cast<FiniteAction&>(*members_[i]);
            float d = m.duration();
            // Members as long as the whole pass the eased time through (back eases overshoot);
            // shorter ones stop at their end.
            float local = d > 0 ? time / d : 1;
            if (d < duration_) local = std::min(local, 1.0f);
            m.update(local);
            if (gen != generation_ || !running_) return;
            // A member as long as the whole follows a back ease past 1 and back again: it
            // ends with the whole (see advance), not when the eased time first reaches 1.
            if (local >= 1 && d < duration_) {
                finished_.set(i);
                if (m.isRunning()) m.stop();
            }
        }
    }

private:
    Members members_;
    Finished finished_;
};

class RepeatAction : public FiniteAction {
public:
    RepeatAction(ActionPtr inner, unsigned times)
        : FiniteAction(inner->duration() * static_cast<float>(times)), inner_(std::move(inner)), times_(times) {}
    ActionPtr clone() const override { return make<RepeatAction>(inner_->clone(), times_); }
    ActionPtr reverse() const override { return make<RepeatAction>(inner_->reverse(), times_); }
    void start(Node* t) override {
        FiniteAction::start(t);
        count_ = 0;
        if (times_ > 0) inner_->start(t);
    }
    void stop() override {
        if (inner_->isRunning()) inner_->stop();
        FiniteAction::stop();
    }
    void update(float t) override {
        if (times_ == 0) return;
        uint32_t gen = generation_;
        auto& in = static_cast<FiniteAction&>(*inner_);
        float d = in.duration();
        float time = t * duration_;
        unsigned reached = d > 0 ? static_cast<unsigned>(std::min<float>(static_cast<float>(times_), std::floor(time / d + 1e-6f)))
                                 : (t >= 1 ? times_ : 0);
        if (t >= 1) reached = times_;
        while (count_ < reached) {
            in.update(1);
            if (gen != generation_ || !running_) return;
            ++count_;
            if (count_ < times_) {
                in.start(target_);
                if (gen != generation_ || !running_) return;
            }
        }
        if (count_ < times_ && d > 0) in.update((time - static_cast<float>(count_) * d) / d);
    }

private:
    ActionPtr inner_;
    unsigned times_;
    unsigned count_ = 0;
};

class ForeverAction : public Action {
public:
    explicit ForeverAction(ActionPtr inner) : inner_(std::move(inner)) {}
    ActionPtr clone() const override { return make<ForeverAction>(inner_->clone()); }
    ActionPtr reverse() const override { return make<ForeverAction>(inner_->reverse()); }
    float duration() const override { return kEndless; }
    void start(Node* t) override {
        Action::start(t);
        inner_->start(t);
    }
    void stop() override {
        if (inner_->isRunning()) inner_->stop();
        Action::stop();
    }
    bool advance(float dt) override {
        if (!running_) return true;
        uint32_t gen = generation_;
        // A member without duration runs once per frame rather than endlessly in one frame.
        for (int guard = 0; guard < 1000; ++guard) {
            bool finished = inner_->advance(dt);
            if (gen != generation_ || !running_) return true;
            if (!finished) return false;
            dt = inner_->leftover();
            inner_->start(target_);
            if (gen != generation_ || !running_) return true;
            if (inner_->duration() <= 0 || dt <= 0) return false;
        }
        return false;
    }

private:
    ActionPtr inner_;
};

}  // namespace

ActionPtr Wait(float d) { return make<WaitAction>(d); }
ActionPtr Call(CallFn fn) { return make<CallAction>(std::move(fn)); }
ActionPtr Show() { return make<VisibilityAction>(0); }
ActionPtr Hide() { return make<VisibilityAction>(1); }
ActionPtr RemoveSelf() { return make<VisibilityAction>(2); }
ActionPtr PlayFrames(const Ptr<FrameList>& frames) { return make<FramesAction>(frames ? frames : FrameList::create(0.1f)); }
ActionPtr Sequence(std::vector<ActionPtr> actions) {
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    return make<SequenceAction>(std::move(actions));
}
ActionPtr Together(std::vector<ActionPtr> actions) {
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    return make<TogetherAction>(std::move(actions));
}
ActionPtr Repeat(const ActionPtr& action, unsigned times) {
    // Repeating something endless is the same endless thing.
    if (isEndless(*action)) return action->clone();
    return make<RepeatAction>(action->clone(), times);
}
ActionPtr Forever(const ActionPtr& action) { return make<ForeverAction>(action->clone()); }

}  // namespace engine
