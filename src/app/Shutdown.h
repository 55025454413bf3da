#pragma once

// Destroys the process-wide singletons in their fixed order, the database manager last.
void DestroySingletons();
