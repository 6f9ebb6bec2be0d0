// marivo-calc under node reads the locale from the real environment, as the native program.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  if (typeof process === "object" && process.env)
    for (const name in process.env) ENV[name] = process.env[name];
});
