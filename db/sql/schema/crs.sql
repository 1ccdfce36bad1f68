CREATE TABLE crs (
  crsemp  INTEGER NOT NULL,
  crscod  INTEGER NOT NULL,
  crsdsc  VARCHAR(100),
  crsctd  VARCHAR(200),
  CONSTRAINT pk_crs PRIMARY KEY (crsemp, crscod)
);
