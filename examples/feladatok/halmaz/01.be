a kis macska egeret fogott
