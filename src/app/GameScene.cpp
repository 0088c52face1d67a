// The game scene.
