#pragma once

#include "server/Router.h"

namespace server {

// A service is one file of this folder. Its function creates its tables when they are missing and adds its routes.
void AddAccountRoutes(Router& router, Context& context);
void AddPlayerDataRoutes(Router& router, Context& context);
void AddBonusRoutes(Router& router, Context& context);
void AddEventRoutes(Router& router, Context& context);
void AddPushRoutes(Router& router, Context& context);
void AddNicknameRoutes(Router& router, Context& context);
void AddFeedbackRoutes(Router& router, Context& context);
void AddFileRoutes(Router& router, Context& context);
void AddUpdateRoutes(Router& router, Context& context);
void AddTeamRoutes(Router& router, Context& context);
void AddTeamFeedRoutes(Router& router, Context& context);
void AddRankingRoutes(Router& router, Context& context);

inline constexpr void (*SERVICES[])(Router&, Context&) = {
    AddAccountRoutes,     //
    AddPlayerDataRoutes,  //
    AddBonusRoutes,       //
    AddEventRoutes,       //
    AddPushRoutes,        //
    AddNicknameRoutes,    //
    AddFeedbackRoutes,    //
    AddFileRoutes,        //
    AddUpdateRoutes,      //
    AddTeamRoutes,        //
    AddTeamFeedRoutes,    //
    AddRankingRoutes,     //
};

}  // namespace server
