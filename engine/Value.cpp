/*
 * Stores a kind tag beside one field per kind; the factories fix the kind, and every accessor
 * checks it before choosing a field. The as...() readers convert between scalar kinds, while the
 * ...For() lookups are stricter: they go through find() and return the fallback unless the stored
 * kind suits.
 */
#include "Value.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

Ptr<Value> Value::dict() { return Ptr<Value>(new Value(Kind::Dict)); }
Ptr<Value> Value::array() { return Ptr<Value>(new Value(Kind::Array)); }
Ptr<Value> Value::string(std::string s) {
    Ptr<Value> v(new Value(Kind::String));
    v->str_ = std::move(s);
    return v;
}
Ptr<Value> Value::integer(int64_t i) {
    Ptr<Value> v(new Value(Kind::Integer));
    v->int_ = i;
    return v;
}
Ptr<Value> Value::real(double d) {
    Ptr<Value> v(new Value(Kind::Real));
    v->real_ = d;
    return v;
}
Ptr<Value> Value::boolean(bool b) {
    Ptr<Value> v(new Value(Kind::Bool));
    v->bool_ = b;
    return v;
}

const std::string& Value::asString() const {
    // Static, so the returned reference outlives the call.
    static const std::string empty;
    return kind_ == Kind::String ? str_ : empty;
}

int64_t Value::asInt() const {
    switch (kind_) {
        case Kind::Integer: return int_;
        case Kind::Real: {
            // Converting a double beyond the range of int64 is undefined: clamp first
            // (2^63 itself is the first double past the top), NaN reads as 0.
            constexpr double top = 9223372036854775808.0;
            if (std::isnan(real_)) return 0;
            if (real_ >= top) return std::numeric_limits<int64_t>::max();
            // -2^63 itself fits in int64, so only values below it are clamped; the cast then drops
            // the fraction, -2.7 becoming -2.
            if (real_ < -top) return std::numeric_limits<int64_t>::min();
            return static_cast<int64_t>(real_);
        }
        case Kind::Bool: return bool_ ? 1 : 0;
        // Reads the leading number and ignores the rest: "12px" gives 12, "abc" gives 0.
        case Kind::String: return std::strtoll(str_.c_str(), nullptr, 10);
        default: return 0;
    }
}

double Value::asReal() const {
    switch (kind_) {
        case Kind::Integer: return static_cast<double>(int_);
        case Kind::Real: return real_;
        case Kind::Bool: return bool_ ? 1 : 0;
        case Kind::String: return std::strtod(str_.c_str(), nullptr);
        default: return 0;
    }
}

bool Value::asBool() const {
    switch (kind_) {
        case Kind::Bool: return bool_;
        case Kind::Integer: return int_ != 0;
        case Kind::Real: return real_ != 0;
        // Only these exact spellings are true; "True" and "2" are false.
        case Kind::String: return str_ == "true" || str_ == "YES" || str_ == "1";
        default: return false;
    }
}

// The pointer is borrowed from the dictionary: replacing the entry may free the value. A key
// stored with a null value looks the same as a missing one.
Value* Value::find(const std::string& key) const {
    if (kind_ != Kind::Dict) return nullptr;
    auto it = dict_.find(key);
    return it == dict_.end() ? nullptr : it->second.get();
}

// Replaces the value of an existing key; on any other kind the call does nothing.
void Value::set(const std::string& key, Ptr<Value> v) {
    if (kind_ == Kind::Dict) dict_[key] = std::move(v);
}

Value* Value::at(size_t i) const {
    if (kind_ != Kind::Array || i >= array_.size()) return nullptr;
    return array_[i].get();
}

void Value::push(Ptr<Value> v) {
    if (kind_ == Kind::Array) array_.push_back(std::move(v));
}

size_t Value::size() const {
    if (kind_ == Kind::Dict) return dict_.size();
    if (kind_ == Kind::Array) return array_.size();
    return 0;
}

std::string Value::stringFor(const std::string& key, const std::string& fallback) const {
    Value* v = find(key);
    return v && v->isString() ? v->asString() : fallback;
}

// A string falls back even when it holds a number: "1.5" gives `fallback` here, though asReal()
// would read 1.5. A boolean counts as 0 or 1.
double Value::realFor(const std::string& key, double fallback) const {
    Value* v = find(key);
    return v && (v->isNumber() || v->kind() == Kind::Bool) ? v->asReal() : fallback;
}

// A real is accepted and cut towards zero, so 2.9 gives 2.
int64_t Value::intFor(const std::string& key, int64_t fallback) const {
    Value* v = find(key);
    return v && (v->isNumber() || v->kind() == Kind::Bool) ? v->asInt() : fallback;
}

// Numbers count as true unless zero, but the string "YES" gives `fallback`, unlike in asBool().
bool Value::boolFor(const std::string& key, bool fallback) const {
    Value* v = find(key);
    return v && (v->kind() == Kind::Bool || v->isNumber()) ? v->asBool() : fallback;
}

}  // namespace engine
