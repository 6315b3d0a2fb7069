#include "game/window/GameOverWindow.h"
