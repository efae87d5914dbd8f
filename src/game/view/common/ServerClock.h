#pragma once

namespace quarn {

class TextField;

/// From now on the field shows the server's time of day whenever it is on the stage.
void showServerClock(TextField* field);

} // namespace quarn
