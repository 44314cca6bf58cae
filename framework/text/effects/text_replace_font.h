#pragma once
// Marks a label whose font the game may swap for another; it does nothing itself.

#include "engine/core/component.h"

namespace Vornhelm::Text {

class TextReplaceFont : public eng::Component {};

}  // namespace Vornhelm::Text
