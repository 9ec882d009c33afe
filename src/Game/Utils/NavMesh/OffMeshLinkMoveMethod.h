#pragma once

// How an AgentLinkMover crosses an off-mesh link.
enum class OffMeshLinkMoveMethod { Teleport = 0, NormalSpeed = 1, Parabola = 2, Curve = 3 };
