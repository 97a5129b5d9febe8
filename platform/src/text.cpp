// Placeholder so the platform library exists before its areas land.
