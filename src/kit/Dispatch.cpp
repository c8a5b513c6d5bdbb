#include "kit/Dispatch.h"

#include "text/ErrorCode.h"

namespace tw {

void RunDestinations(Session& s, Destination start, Place unwrapped,
                     const std::function<Destination(Session&, Destination)>& run) {
  Destination to = start;
  while (to != Destination::kEnd) {
    try {
      to = run(s, to);
    } catch (const Transfer& transfer) {
      // A report left this way is not finished: its print job is dropped.
      s.printer.AbandonReport();
      to = transfer.to;
    } catch (const DeviceError& e) {
      s.printer.AbandonReport();
      to = Destination::kMainMenu;
      try {
        HandleError(s, e.code(), unwrapped);
      } catch (const Transfer& transfer) {
        to = transfer.to;
      }
    }
  }
}

}  // namespace tw
