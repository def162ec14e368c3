#pragma once

// All that a file of server functions needs; docs/server.md shows how to write one.

#include "server/answer.hpp"
#include "server/call.hpp"
#include "server/jewels.hpp"
#include "server/registry.hpp"
