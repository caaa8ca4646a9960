// The registry collects everything the family files register, in registration order. The
// free functions of Art.h write into the one instance; the generator reads it afterwards.
#pragma once

#include "Picture.h"

#include <string>
#include <vector>

namespace art {

class Registry {
public:
    static Registry& instance();

    void beginFamily(const std::string& name) { currentFamily_ = name; }
    void add(Picture picture);
    void addText(TextFile text) { texts_.push_back(std::move(text)); }

    const std::vector<Picture>& pictures() const { return pictures_; }
    const std::vector<TextFile>& texts() const { return texts_; }

private:
    std::string currentFamily_ = "misc";
    std::vector<Picture> pictures_;
    std::vector<TextFile> texts_;
};

}  // namespace art
