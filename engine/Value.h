// Value is one node of a property list: a dictionary, array, string, integer, real or boolean.
// Property lists are the format of our frame lists, particle files and the text dictionary.
// Reading a kind that a value is not gives a neutral result (0, "", an empty value) rather
// than a crash: lookups into data files must never bring the game down.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Object.h"

namespace engine {

class Value : public Object {
public:
    enum class Kind { Dict, Array, String, Integer, Real, Bool };

    static Ptr<Value> dict();
    static Ptr<Value> array();
    static Ptr<Value> string(std::string s);
    static Ptr<Value> integer(int64_t i);
    static Ptr<Value> real(double d);
    static Ptr<Value> boolean(bool b);

    Kind kind() const { return kind_; }
    bool isDict() const { return kind_ == Kind::Dict; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isString() const { return kind_ == Kind::String; }
    bool isNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }

    // Scalars. Numbers convert into each other; a string that holds a number converts too.
    // asInt clamps a real beyond the range of int64 (and a string's number) to that range;
    // NaN is 0.
    const std::string& asString() const;
    int64_t asInt() const;
    double asReal() const;
    bool asBool() const;

    // Dictionary: keys keep their sorted order; find() returns null for a missing key.
    Value* find(const std::string& key) const;
    void set(const std::string& key, Ptr<Value> v);
    const std::map<std::string, Ptr<Value>>& entries() const { return dict_; }

    // Array: at() returns null past the end.
    Value* at(size_t i) const;
    void push(Ptr<Value> v);
    size_t size() const;  // entries of a dict or an array, 0 otherwise

    // Convenience with defaults for a missing key or a wrong kind.
    std::string stringFor(const std::string& key, const std::string& fallback = "") const;
    double realFor(const std::string& key, double fallback = 0) const;
    int64_t intFor(const std::string& key, int64_t fallback = 0) const;
    bool boolFor(const std::string& key, bool fallback = false) const;

private:
    explicit Value(Kind k) : kind_(k) {}
    Kind kind_;
    std::string str_;
    int64_t int_ = 0;
    double real_ = 0;
    bool bool_ = false;
    std::map<std::string, Ptr<Value>> dict_;
    std::vector<Ptr<Value>> array_;
};

}  // namespace engine
