CREATE TABLE caq (
  caqcod   INTEGER NOT NULL,
  caqdsc1  VARCHAR(100),
  caqdsc2  VARCHAR(40),
  caqdsc3  VARCHAR(100),
  caqdsc4  VARCHAR(200),
  CONSTRAINT pk_caq PRIMARY KEY (caqcod)
);
