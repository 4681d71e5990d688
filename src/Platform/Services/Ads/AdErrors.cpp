/*
 * Builds the one-line texts of the ad errors from their fields, with a load error adding the text
 * of its response info.
 */
#include <string>

#include "Platform/Services/Ads/AdError.h"
#include "Platform/Services/Ads/LoadAdError.h"
#include "Platform/Services/Ads/ResponseInfo.h"

namespace Platform::Services::Ads {

std::string AdError::ToString() const {
    return "Code: " + std::to_string(Code) + ", Message: " + Message + ", Domain: " + Domain;
}

std::string ResponseInfo::ToString() const {
    return "{ \"Mediation Adapter Class Name\": \"" + MediationAdapterClassName + "\" }";
}

std::string LoadAdError::ToString() const {
    std::string text = "Code: " + std::to_string(Code) + ", Message: " + Message + ", Domain: " + Domain;
    // Without a response the text ends after the domain and has the same form as AdError's.
    if (Response) {
        text += ", Response Info: " + Response->ToString();
    }
    return text;
}

}  // namespace Platform::Services::Ads
