object Host: Tcustom
  object dec1: TShape
    Width = 10
  end
  object X: TNoSuchClass
  end
end
