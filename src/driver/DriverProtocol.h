#pragma once
// The text layer of `brindlecove drive`, independent of the engine.
//
// To plug the game in, implement CommandHandler (CommandHandler.h): it gets
// each command already split into words and answers a Response. Then
//   brindlecove drive          -> runDriver(std::cin, std::cout, handler)
//   brindlecove drive --check  -> runScenario(path, std::cout, makeHandler)
// and return their result as the exit status.
//
// Inside a handler: parseRef()/requireRef() turn a reference word into a Ref;
// parseInteger()/parseNumber() read numeric arguments; restOfLine() gives free
// text; throwing CommandError("unknown reference: #Foo") answers "! ..." from
// any depth.
#include "driver/CommandHandler.h"
#include "launch/CommandLine.h"
#include "driver/DriverSession.h"
#include "driver/Ref.h"
#include "driver/Response.h"
#include "driver/ScenarioCheck.h"
