#pragma once

#include "Engine/Core/Object.h"

// Carries an enemy's navigation agent across off-mesh links.
class AgentLinkMover : public virtual Engine::Object {};
