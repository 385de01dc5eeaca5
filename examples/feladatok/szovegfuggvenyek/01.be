Kiss Anna:87.5
