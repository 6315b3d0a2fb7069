#include "online/OfflineScoreSubmission.h"
