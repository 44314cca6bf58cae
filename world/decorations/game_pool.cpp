/*
 * Awake fills one list per configured template with switched-off copies. The two Make calls share
 * Take, which reuses or creates a copy, switches it on and places it, after which the caller
 * starts its motion. Copies are not handed back: Take treats one as idle when its own active flag
 * is off, which the floating text clears when its rise completes. The lists therefore grow to the
 * largest number busy at once.
 */
#include "world/decorations/game_pool.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "world/decorations/game_floating_coin.h"
#include "world/decorations/game_floating_text.h"

template <typename T>
T* GamePool::MakeCopy(const eng::TemplateRef& ref, std::vector<Pooled<T>>& pool) {
    eng::SceneObject* copy = eng::Instantiate(ref, &gameObject());
    if (!copy)
        return nullptr;
    T* item = copy->GetComponent<T>();
    if (!item) {
        eng::log::Error("GamePool: the template \"{0}\" has no floating component", ref.path);
        eng::Destroy(copy);
        return nullptr;
    }
    // The handle is kept beside the pointer so that Take can tell whether the copy still exists
    // without following the pointer.
    pool.push_back({item, item->Handle()});
    return item;
}

template <typename T>
T* GamePool::Take(const eng::TemplateRef& ref, std::vector<Pooled<T>>& pool,
                  eng::Vec3 worldPosition) {
    if (ref.Empty())
        return nullptr;
    // Copies removed from outside the pool are forgotten rather than handed out.
    std::erase_if(pool, [](const Pooled<T>& p) {
        // The handle is tested first, so the short circuit keeps a dead item from being
        // dereferenced. Objects already queued for destruction are dropped too.
        return !p.alive.Alive() || p.item->gameObject().IsDestroyPending();
    });
    T* item = nullptr;
    for (const Pooled<T>& p : pool) {
        if (!p.item->gameObject().ActiveSelf()) {
            item = p.item;
            break;
        }
    }
    if (!item)
        item = MakeCopy(ref, pool);
    if (!item)
        return nullptr;
    item->gameObject().SetActive(true);
    // The copy must be placed before SetText runs, because that reads the current position as the
    // start of its rise. For a point at height 0 the text starts at 1 and ends at 3.
    item->transform().SetPosition(worldPosition + eng::Vec3(0.0f, kStartHeight, 0.0f));
    return item;
}

void GamePool::Awake() {
    poolText_.clear();
    poolCoin_.clear();
    // A negative amount counts as zero; the pool then starts empty and Take makes copies on
    // demand.
    const int copies = std::max(amount, 0);
    if (!floatingText.Empty()) {
        for (int i = 0; i < copies; ++i)
            MakeCopy(floatingText, poolText_);
        for (const auto& p : poolText_)
            p.item->gameObject().SetActive(false);
    }
    if (!floatingCoin.Empty()) {
        for (int i = 0; i < copies; ++i)
            MakeCopy(floatingCoin, poolCoin_);
        for (const auto& p : poolCoin_)
            p.item->gameObject().SetActive(false);
    }
}

GameFloatingText* GamePool::MakeFloatText(const std::string& id, std::string scoreText,
                                          eng::Vec3 worldPosition, float delay) {
    GameFloatingText* text = Take(floatingText, poolText_, worldPosition);
    if (text)
        text->SetText(std::move(scoreText), id, delay);
    return text;
}

GameFloatingCoin* GamePool::MakeFloatCoin(const std::string& id, eng::Vec3 worldPosition,
                                          float delay) {
    GameFloatingCoin* coin = Take(floatingCoin, poolCoin_, worldPosition);
    if (coin)
        coin->StartAnimation(id, delay);
    return coin;
}
