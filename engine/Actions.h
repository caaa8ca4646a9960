// The action kinds. Build them with the factory functions below, e.g.
//   node->run(Forever(Sequence({MoveBy(0.8f, {0, -8}), MoveBy(0.8f, {0, 8})})));
//
// Decisions (the game relies on them):
// - Relative actions (MoveBy, RotateBy, ScaleBy, SkewBy, Rotate3DBy, BezierBy) start from the
//   node's state when they start; absolute ones go from there to their target.
// - RotateTo turns by the literal difference: from 0° to 600° is one and two thirds turns.
// - FadeIn and FadeOut go from the current opacity to 255 and 0 (FadeTo 255 / 0); set the
//   opacity first where a fade must start from a given value.
// - A Together lasts as long as its longest member; shorter members finish early.
// - Call passes the node that runs the outermost action.
// - An "ease in and out" given without a rate is EaseSineInOut; the popups that swing with a
//   slight overshoot use EaseBackInOut.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "Action.h"
#include "Frame.h"
#include "Geometry.h"

namespace engine {

class Node;

using ActionPtr = Ptr<Action>;
using CallFn = std::function<void(Node*)>;

ActionPtr MoveTo(float d, Vec2 to);
ActionPtr MoveBy(float d, Vec2 delta);
ActionPtr ScaleTo(float d, float s);
ActionPtr ScaleTo(float d, float sx, float sy);
ActionPtr ScaleBy(float d, float s);
ActionPtr ScaleBy(float d, float sx, float sy);
ActionPtr RotateTo(float d, float degrees);
ActionPtr RotateBy(float d, float degrees);
ActionPtr Rotate3DBy(float d, float ax, float ay, float az);
ActionPtr SkewTo(float d, float sx, float sy);
ActionPtr SkewBy(float d, float sx, float sy);
ActionPtr FadeIn(float d);
ActionPtr FadeOut(float d);
ActionPtr FadeTo(float d, uint8_t opacity);
ActionPtr TintTo(float d, Color3B to);
// Cubic Bézier from the start point through control points c1, c2 to `end`.
ActionPtr BezierTo(float d, Vec2 c1, Vec2 c2, Vec2 end);
// The same with every point relative to the start point.
ActionPtr BezierBy(float d, Vec2 c1, Vec2 c2, Vec2 end);
ActionPtr PlayFrames(const Ptr<FrameList>& frames);
ActionPtr Wait(float d);
ActionPtr Call(CallFn fn);
ActionPtr Show();
ActionPtr Hide();
ActionPtr RemoveSelf();
ActionPtr Sequence(std::vector<ActionPtr> actions);
ActionPtr Together(std::vector<ActionPtr> actions);
ActionPtr Repeat(const ActionPtr& action, unsigned times);
ActionPtr Forever(const ActionPtr& action);
// The same as Sequence({MoveBy(moveTime, delta), FadeOut(fadeTime), RemoveSelf()}), frame for
// frame, as one action: for the many floating numbers of a battle.
ActionPtr FloatAway(float moveTime, Vec2 delta, float fadeTime);
// The same as running Sequence({ScaleTo(scaleTime, sx, sy), Call(atScaleEnd)}) and then
// Sequence({Wait(fadeDelay), FadeOut(fadeTime)}) on one node, frame for frame, as one action:
// for the many water ripples of a battle.
ActionPtr SpreadAndFade(float scaleTime, float sx, float sy, float fadeDelay, float fadeTime, CallFn atScaleEnd);
// The same as Sequence({Together({MoveTo(moveTime, to), ScaleTo(scaleTime, sx, sy)}), Call(atEnd)}),
// frame for frame, as one action: for the many shots in flight.
ActionPtr Flight(float moveTime, Vec2 to, float scaleTime, float sx, float sy, CallFn atEnd);
// The same as Sequence({Repeat(Sequence({PlayFrames(frames), Call(perTick[0]), Call(perTick[1]),
// ...}), times), Call(atEnd)}), frame for frame, as one action: for the many flames of a battle.
ActionPtr TickingFrames(const Ptr<FrameList>& frames, unsigned times, std::vector<CallFn> perTick, CallFn atEnd);
// The same as Sequence({Repeat(PlayFrames(frames), times), Call(atEnd)}), frame for frame, as one
// action: for the walk cycles of a battle's many creatures.
ActionPtr FramesThen(const Ptr<FrameList>& frames, unsigned times, CallFn atEnd);
// The same as Sequence({FadeIn(fadeIn), Wait(hold), FadeOut(fadeOut), Hide()}), frame for frame,
// as one action: for the health bars of the many creatures a battle hits.
ActionPtr Flash(float fadeIn, float hold, float fadeOut);
// The same as Sequence({ScaleTo(firstTime, first), ScaleTo(secondTime, second)}), frame for frame,
// as one action: for the ripples that pulse under every walker.
ActionPtr ScaleToThen(float firstTime, float first, float secondTime, float second);
// The same as Sequence({MoveTo(time, to), Call(calls[0]), Call(calls[1]), ...}) and as the same
// with MoveBy(time, delta), frame for frame, as one action: for the creatures' walks and flights.
ActionPtr MoveToThen(float time, Vec2 to, std::vector<CallFn> calls);
ActionPtr MoveByThen(float time, Vec2 delta, std::vector<CallFn> calls);

// Eases wrap an action with a duration and bend its time.
ActionPtr EaseIn(const ActionPtr& action, float rate);     // t^rate
ActionPtr EaseOut(const ActionPtr& action, float rate);    // t^(1/rate)
ActionPtr EaseInOut(const ActionPtr& action, float rate);  // t^rate at both ends
ActionPtr EaseSineIn(const ActionPtr& action);
ActionPtr EaseSineOut(const ActionPtr& action);
ActionPtr EaseSineInOut(const ActionPtr& action);
ActionPtr EaseBackIn(const ActionPtr& action);   // pulls back a little, then goes
ActionPtr EaseBackOut(const ActionPtr& action);  // overshoots a little, then settles
ActionPtr EaseBackInOut(const ActionPtr& action);

// The curves themselves, for tests and for code that needs a curved value.
namespace ease {
float in(float t, float rate);
float out(float t, float rate);
float inOut(float t, float rate);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
}  // namespace ease

}  // namespace engine
