// A battle header for the planted tree: only its name matters to the layer check.
#pragma once
