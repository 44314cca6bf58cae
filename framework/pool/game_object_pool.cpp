/*
 * Holds the parts of the pool that do not depend on its component type: the warning for a dry pool
 * and the name put in it.
 */
#include "framework/pool/game_object_pool.h"

#include "engine/base/log.h"

namespace Vornhelm::Managers::detail {

void ReportEmptyPool(std::string_view templateName, int increaseFactor) {
    eng::log::Warning("Object pool empty. Increasing pool size for {0} with factor: {1}",
                      templateName, increaseFactor);
}

std::string TemplateName(const eng::TemplateRef& ref) {
    std::string_view path = ref.path;
    // "Effects/Spark" gives "Spark"; a path without a slash is returned whole.
    std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace Vornhelm::Managers::detail
