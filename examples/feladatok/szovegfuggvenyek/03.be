Pisti
