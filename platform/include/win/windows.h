// Everything our Windows stand-in offers, for code that wants it all.
#pragma once
#include "win/class.h"
#include "win/fault.h"
#include "win/hook.h"
#include "win/keyboard.h"
#include "win/message.h"
#include "win/resource.h"
#include "win/system.h"
#include "win/text.h"
#include "win/types.h"
#include "win/window.h"
