/*
 * Names the members of a reference list after the list, so a fault can say which one was at stake.
 */
#include "host/Ref.h"

namespace host {

void RefList::setLabel(std::string label) {
    label_ = std::move(label);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        items_[i].setLabel(label_ + "[" + std::to_string(i) + "]");
    }
}

void RefList::assign(const std::vector<Object*>& objects) {
    items_.assign(objects.size(), Ref{});
    for (std::size_t i = 0; i < objects.size(); ++i) {
        items_[i].set(objects[i]);
    }
    // The fresh members carry no label yet; with the list labelled "doors", the third becomes
    // "doors[2]".
    setLabel(label_);
}

const Ref& RefList::operator[](int index) const {
    if (index < 0 || index >= size()) {
        throw Fault(label_ + "[" + std::to_string(index) + "] is beyond the end (" + std::to_string(size()) +
                    " members)");
    }
    return items_[static_cast<std::size_t>(index)];
}

} // namespace host
