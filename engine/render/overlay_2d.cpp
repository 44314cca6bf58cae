#include "engine/render/overlay_2d.h"

#include <algorithm>

namespace eng {

namespace {
// The one list of 2D sources; sources add and remove themselves.
std::vector<Overlay2DSource*>& List() {
    static std::vector<Overlay2DSource*> sources;
    return sources;
}
}  // namespace

Overlay2DSource::~Overlay2DSource() {
    Overlay2DRegistry::Remove(this);
}

void Overlay2DRegistry::Add(Overlay2DSource* source) {
    auto& list = List();
    if (source && std::find(list.begin(), list.end(), source) == list.end()) {
        list.push_back(source);
    }
}

void Overlay2DRegistry::Remove(Overlay2DSource* source) {
    std::erase(List(), source);
}

const std::vector<Overlay2DSource*>& Overlay2DRegistry::Sources() {
    return List();
}

std::vector<Layer2D> Overlay2DRegistry::CollectAll(Int2 targetSize) {
    std::vector<Layer2D> layers;
    // A source may add or remove sources while collecting; walk a copy.
    auto sources = List();
    for (Overlay2DSource* s : sources) {
        if (std::find(List().begin(), List().end(), s) != List().end())
            s->Collect2D(targetSize, layers);
    }
    std::erase_if(layers, [](const Layer2D& l) { return l.list == nullptr; });
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Layer2D& a, const Layer2D& b) { return a.layer < b.layer; });
    return layers;
}

}  // namespace eng
