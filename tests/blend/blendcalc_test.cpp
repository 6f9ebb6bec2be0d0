// Filled in with the blending station.
