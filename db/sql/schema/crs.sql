CREATE TABLE crs (
  crsemp  INTEGER NOT NULL,
  crscod  INTEGER NOT NULL,
  crsdsc  VARCHAR(100),
  crsreg  VARCHAR(40),
  crsctd  VARCHAR(250),
  CONSTRAINT pk_crs PRIMARY KEY (crsemp, crscod)
);
