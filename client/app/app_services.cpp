// Out-of-line home of the seam's interfaces (and of their meta-objects).

#include "client/app/app_services.h"

namespace corvane {

}  // namespace corvane
