#pragma once

// Everything a coroutine of the engine can wait for.
#include "Engine/Tasks/NextFrame.h"
#include "Engine/Tasks/Routine.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/WaitForSeconds.h"
#include "Engine/Tasks/WaitForSecondsRealtime.h"
#include "Engine/Tasks/WaitUntil.h"
