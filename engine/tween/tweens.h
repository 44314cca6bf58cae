#pragma once
// Everything a caller needs to animate: eases, handles, the engine and the factories.

#include "engine/tween/ease.h"
#include "engine/tween/factories.h"
#include "engine/tween/key_curve.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_engine.h"
